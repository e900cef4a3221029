/*
 * Holds the strings the Facebook manager compares permissions with and sends as request paths;
 * they go out as written, so a changed character changes the request.
 */
#pragma once

namespace Vexlo::Lotto::Facebook {

// Permission names and states, and the Graph API paths the manager reads.
struct FacebookConstants {
    static constexpr char PERMISSION_EMAIL[] = "email";
    static constexpr char PERMISSION_USER_FRIENDS[] = "user_friends";
    static constexpr char PERMISSION_PUBLIC_PROFILE[] = "public_profile";
    static constexpr char PERMISSION_STATUS_GRANTED[] = "granted";
    static constexpr char PERMISSION_STATUS_DECLINED[] = "declined";
    static constexpr char API_PERMISSIONS[] = "/me/permissions";
    static constexpr char API_ME[] = "/me?fields=id,email,token_for_business,first_name,last_name";
    static constexpr char API_MY_PROFILE_PICTURE[] = "/me/picture";
    // Ends in "limit=" because RequestAppFriends appends the number: a limit of 25 gives
    // "&limit=25" at the end.
    static constexpr char API_APP_FRIENDS[] = "/me/friends?fields=first_name,last_name&limit=";
    // Starts with a slash, as a part that follows an id.
    static constexpr char API_USER_PROFILE_PICTURE[] = "/picture";
    static constexpr char API_INVITABLE_FRIENDS[] = "/me/invitable_friends";
    static constexpr char API_READ_REQUESTS[] =
        "/me/apprequests?fields=id,application,to,from,data,message,action_type,object,created_time";
};

}  // namespace Vexlo::Lotto::Facebook
